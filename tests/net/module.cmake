# The loopback test server is cpp-httplib's compiled library; its pkg-config defines
# change the class layout, so they come with the imported target.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(${test_target} PRIVATE PkgConfig::HTTPLIB)
