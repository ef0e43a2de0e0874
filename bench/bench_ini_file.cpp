// Times the settings-file reader on long sections: every key of a section read one by one
// (as the installer reads its lists), with many comment lines after the keys, and the key
// names of one very large section. Prints milliseconds per case.
#include "platform/ini_file.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string WriteFile(const QTemporaryDir& dir, const char* name, const std::string& content)
{
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace

int main()
{
    QTemporaryDir dir;

    std::string tasks = "[Tasks]\r\n";
    for (int i = 0; i < 5'000; ++i) tasks += "T" + std::to_string(i) + "=x\r\n";
    for (int i = 0; i < 100'000; ++i) tasks += ";\r\n";
    const TIniFile tasksFile(WriteFile(dir, "tasks.ini", tasks));
    std::size_t found = 0;
    const double eachKey = Milliseconds([&] {
        for (const std::string& key : tasksFile.ReadSectionKeys("Tasks"))
            found += tasksFile.ReadString("Tasks", key, "").size();
    });
    std::printf("5,000 keys read one by one, 100,000 comment lines after them: %.1f ms (%zu found)\n",
                eachKey, found);

    std::string fonts = "[Fonts]\n";
    for (int i = 0; i < 200'000; ++i) fonts += "Key" + std::to_string(i) + "=1\n";
    const TIniFile fontsFile(WriteFile(dir, "fonts.ini", fonts));
    std::size_t names = 0;
    const double keyNames = Milliseconds([&] {
        names = fontsFile.ReadSectionKeys("Fonts").size();
        names += fontsFile.ReadInteger("Fonts", "Missing", 0);
    });
    std::printf("key names of a 200,000-key section and one missing key: %.1f ms (%zu names)\n",
                keyNames, names);
}
