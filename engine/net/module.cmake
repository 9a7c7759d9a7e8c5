# engine/net: HTTP over libcurl and image decoding with stb_image. libstb.so already
# holds the stb implementations, so nothing here defines STB_*_IMPLEMENTATION.
find_package(CURL REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(engine PUBLIC CURL::libcurl PkgConfig::STB)
