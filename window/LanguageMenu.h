#pragma once

class Messages;
class QMenu;

// "Language" in `into`: one checked item per language the window speaks,
// the one it speaks now checked. A choice is kept in the user's settings and
// takes effect at the next start, which the user is told.
void addLanguageMenu(QMenu& into, Messages& messages);
