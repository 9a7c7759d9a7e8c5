# The screenshot test runs the real program; it must be built first.
add_dependencies(${test_target} storegame)
