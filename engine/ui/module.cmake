# The interface draws through Dear ImGui's draw lists (the core library only: the window
# brings the SDL and OpenGL back ends) and orders right-to-left text with fribidi.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
target_link_libraries(engine PUBLIC PkgConfig::IMGUI PkgConfig::FRIBIDI)
