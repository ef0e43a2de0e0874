#pragma once
// A temporary setup medium: a directory holding the description files a test writes.
#include <QTemporaryDir>
#include <string>
#include <string_view>

class SetupMedium {
public:
    std::string Dir() const { return dir_.path().toStdString(); }
    std::string Path(std::string_view name) const { return Dir() + "/" + std::string(name); }
    // Writes bytes as they are; setup.lst texts should end their lines with CR LF themselves.
    void Write(std::string_view name, std::string_view bytes) const;

private:
    QTemporaryDir dir_;
};
