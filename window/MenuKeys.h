#pragma once

class QMainWindow;

// Once a menu of the window's bar closes without running an item (Escape,
// or a click elsewhere), the keys go back to the control that had them
// rather than staying with the bar: a letter typed next goes into the cell
// or field, never to a menu.
void returnKeysAfterMenus(QMainWindow& window);
