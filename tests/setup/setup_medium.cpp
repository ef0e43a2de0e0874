#include "setup_medium.h"

#include <fstream>

void SetupMedium::Write(std::string_view name, std::string_view bytes) const
{
    std::ofstream(Path(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
