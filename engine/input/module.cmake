# The window's events come in as SDL events; only their declarations are needed here,
# but the library is linked so the runner and the tests share one SDL.
find_package(SDL2 CONFIG REQUIRED)
target_link_libraries(engine PUBLIC SDL2::SDL2)
