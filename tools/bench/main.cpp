#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // Benchmarks play the game, which must not touch the player's own save.
    std::string data = std::filesystem::temp_directory_path() / "twofold-bench-XXXXXX";
    if (!mkdtemp(data.data())) return EXIT_FAILURE;
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(data);
    return EXIT_SUCCESS;
}
