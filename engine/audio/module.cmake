# Audio over SDL2_mixer. The mixer is opened only by a runner that asks for sound;
# tests and headless runs use the silent recording device and never touch an audio device.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
target_link_libraries(engine PUBLIC SDL2::SDL2 SDL2_mixer::SDL2_mixer)
