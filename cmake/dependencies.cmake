# The libraries that the program uses; packaging/debian-packages.txt names their packages.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Svg Network Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(qpdf REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(hunspell REQUIRED IMPORTED_TARGET hunspell)
