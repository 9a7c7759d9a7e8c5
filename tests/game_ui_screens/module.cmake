# A tool beside the tests: pictures of the screens for checking their layout by eye
# (needs a display; run it under xvfb-run).
add_executable(storegame-screens "${dir}/shots/ScreenShots.cc")
storegame_link_game(storegame-screens)
storegame_warnings(storegame-screens)
