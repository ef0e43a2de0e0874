#pragma once
// Points XDG_CONFIG_HOME (and XDG_DATA_HOME) at a fresh temporary directory for one test,
// so that settings files of the developer's own account are never touched.
#include <QTemporaryDir>
#include <string>

class TempConfig {
public:
    TempConfig();
    ~TempConfig();
    std::string Path() const;                      // the temporary XDG_CONFIG_HOME
    std::string File(const std::string& relative) const;  // a path inside it

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_, oldData_;
};
