#pragma once
// A main window started with the program's forms on a settings file of the test's own.
#include "platform/ini_file.h"
#include "scrivora/main/doc_form.h"
#include "scrivora/source/doc_settings.h"
#include "scrivora/main/start_up.h"
#include "support/answering_message_box.h"
#include "support/file_contents.h"
#include "support/temp_config.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

class MainWindowTest : public ::testing::Test {
protected:
    TempConfig config;
    AnsweringMessageBox messages;

    ~MainWindowTest() override { FreeForms(); }

    void WriteSettingsFile(const std::string& content)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(SettingsFilePath())).absolutePath());
        WriteFileBytes(SettingsFilePath(), content);
    }
    std::string SettingsFileText() const { return ReadFileBytes(SettingsFilePath()); }
    std::string Setting(const char* section, const char* key) const
    {
        return TIniFile(SettingsFilePath()).ReadString(section, key, "<missing>");
    }
    // Starts the program's forms and shows the main window.
    void Start()
    {
        CreateForms();
        DocForm->show();
    }
    // Closes the main window (which writes the settings) and frees the forms.
    void CloseAndFree()
    {
        DocForm->close();
        FreeForms();
    }
};
