# Everything here comes from packages.txt. The header-only libraries (nlohmann-json, date, CLI11) need no set-up.
find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml libzip libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET libpng sndfile)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng libdeflate)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
