#pragma once
// The files that make a program group appear in the desktop's application menu, after the
// freedesktop.org desktop-entry and menu standards: a directory entry naming the group, a menu
// file merged into the applications menu, and one desktop entry per item. Texts given here
// are bytes as the setup disk holds them (UTF-8 or Windows-1252, decoded as TextToQt does);
// the files are written in UTF-8.
#include <string>
#include <string_view>
#include <vector>

// The identifier that names the group's files: a vendor prefix and the name reduced to
// lower-case letters, digits and hyphens.
std::string MenuIdOf(std::string_view groupName);

// File names, within the directories those standards give for them.
std::string DirectoryEntryFileName(std::string_view menuId);  // in desktop-directories/
std::string MergedMenuFileName(std::string_view menuId);      // in menus/applications-merged/
std::string DesktopEntryFileName(std::string_view menuId, std::string_view itemPath);  // in applications/

std::vector<std::string> DirectoryEntryLines(std::string_view groupName);
std::vector<std::string> MergedMenuLines(std::string_view menuId);
// A launcher for the item: a program runs itself, any other file opens with the desktop's
// program for its type. It starts in the item's directory.
std::vector<std::string> DesktopEntryLines(std::string_view title, std::string_view itemPath,
                                           bool isProgram, std::string_view menuId);

// The value of an Exec key for these arguments, quoted and escaped as the desktop-entry standard asks.
std::string DesktopExecValue(const std::vector<std::string>& arguments);
