# The kit's tests talk to the loopback test server of the HTTP tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_sources(${test_target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/net/TestHttpServer.cpp")
target_include_directories(${test_target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/net")
target_link_libraries(${test_target} PRIVATE PkgConfig::HTTPLIB)
