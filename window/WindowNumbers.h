#pragma once

#include <QString>

#include <string>
#include <string_view>

class QLineEdit;

// Numbers as the window's language writes them: a decimal comma in German,
// French, Italian and Dutch ("669,9"), where a point typed is taken too. The
// core's rules, table files, sheets and the command line keep the point.

// A value of the core as the window shows it.
QString shownNumber(std::string_view text);
// What is typed into an edit, as the core's rules take it.
std::string typedNumber(const QLineEdit& edit);
// What a key typed into a value stands for.
char32_t typedKey(char32_t key);
