# Physics rides on Bullet 3. Debian's BulletConfig.cmake carries relative paths, so
# pkg-config is the reliable way in.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(engine PUBLIC PkgConfig::BULLET)
