#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // Benchmarks play the game, which must not touch the player's own save or levels.
    std::string data = std::filesystem::temp_directory_path() / "twofold-bench-XXXXXX";
    if (!mkdtemp(data.data())) return EXIT_FAILURE;
    // Compiled shaders stay where the game would find them.
    if (const char* home = std::getenv("HOME")) setenv("XDG_CACHE_HOME", (std::string(home) + "/.cache").c_str(), 0);
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) setenv(name, data.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(data);
    return EXIT_SUCCESS;
}
