# Everything comes from the system, through pkg-config. scripts/packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Any floor may use these.
pkg_check_modules(Shared REQUIRED IMPORTED_TARGET fmt glm CLI11)

# Only src/platform sees these.
pkg_check_modules(Backends REQUIRED IMPORTED_TARGET
    sdl2 epoxy libpulse
    SDL2_image librsvg-2.0 cairo
    freetype2 harfbuzz fontconfig icu-uc icu-i18n
    sndfile vorbisenc vorbis ogg kissfft-float
    libavformat libavcodec libavutil libswscale
    libzip libcurl libmd
    spdlog)

pkg_check_modules(GoogleTest REQUIRED IMPORTED_TARGET gtest gmock)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
