# Everything here comes from the packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development)

# The system's interpreter is the one that sees the system's Pillow and NumPy.
find_program(Python3_EXECUTABLE python3 HINTS /usr/bin REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt spdlog jsoncpp RapidJSON)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fribidi)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)

find_library(LITEHTML_LIBRARY litehtml REQUIRED)
add_library(litehtml INTERFACE)
target_link_libraries(litehtml INTERFACE ${LITEHTML_LIBRARY})
