# The renderer: SDL2 for the window, OpenGL 3.3 core (GLVND), Dear ImGui with its SDL2
# and OpenGL3 backends for the interface, stb for textures and screenshots, tinygltf for
# meshes where the content has them. Linking these never needs a display: only opening
# a Window does, so headless runs stay headless.
find_package(SDL2 CONFIG REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
if(NOT TARGET PkgConfig::IMGUI)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()
if(NOT TARGET PkgConfig::STB)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()
find_path(IMGUI_BACKENDS_DIR imgui_impl_sdl.h PATH_SUFFIXES imgui/backends REQUIRED)
target_include_directories(engine SYSTEM PUBLIC "${IMGUI_BACKENDS_DIR}")
target_link_libraries(engine PUBLIC SDL2::SDL2 OpenGL::GL PkgConfig::IMGUI PkgConfig::STB ${CMAKE_DL_LIBS})
target_compile_definitions(engine PUBLIC GL_GLEXT_PROTOTYPES)

find_package(TinyGLTF CONFIG QUIET)
if(TinyGLTF_FOUND)
  target_link_libraries(engine PUBLIC TinyGLTF::TinyGLTF)
  target_compile_definitions(engine PRIVATE STOREGAME_HAS_GLTF=1)
else()
  message(STATUS "tinygltf not found: glTF meshes are left out (install libtinygltf-dev)")
endif()
