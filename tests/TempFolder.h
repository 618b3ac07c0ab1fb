#pragma once
// A fresh, private folder for one test under the system's temporary folder,
// removed with everything in it when the object goes. The name is made up
// by mkdtemp and the folder created in the same step, so a folder someone
// else left behind under a fixed name is never written into or read from.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace frb::test {

class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "frb_test_XXXXXX").string();
        // Thrown rather than noted: without its folder a test would write
        // into whatever the current one is.
        if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder could be made as " + name);
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace frb::test
