// Any bytes as an asset archive: it unpacks, or fails with a log line, and nothing lands outside its folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/assets/ZipAssetManager.h"
#include "engine/scene/Director.h"
#include "support/QuietLog.h"

namespace fs = std::filesystem;

namespace {

/// A folder of its own, with the archive and the folder that it unpacks into, and nothing else.
struct Workbench {
    Workbench() { fs::create_directories(root / "out"); }
    ~Workbench() { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / ("valtorre-archive-fuzz-" + std::to_string(::getpid()));
    const fs::path archive = root / "data.zip";
    const fs::path out = root / "out";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QuietLog quiet;
    static engine::Director director;
    static const Workbench bench;

    std::ofstream(bench.archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ZipAssetManager::getInstance().unzipToDest(bench.archive.string(), bench.out.string() + "/");

    for (const fs::directory_entry& entry : fs::directory_iterator(bench.root)) {
        if (entry.path() != bench.archive && entry.path() != bench.out) std::abort();
    }
    fs::remove_all(bench.out);
    fs::create_directory(bench.out);
    return 0;
}
