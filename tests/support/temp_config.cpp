/*
 * Saves both variables in the initialiser list, before the body overrides them, and puts them back
 * on destruction. One that was unset comes back empty, which the XDG rules treat the same way.
 */
#include "temp_config.h"

#include <QDir>

TempConfig::TempConfig()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME"))
{
    QDir(dir_.path()).mkpath("config");
    QDir(dir_.path()).mkpath("data");
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toLocal8Bit());
}

TempConfig::~TempConfig()
{
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
}

std::string TempConfig::Path() const { return (dir_.path() + "/config").toStdString(); }

std::string TempConfig::File(const std::string& relative) const { return Path() + "/" + relative; }
