# The Debian package: cmake --build build/default --target package writes
# brixview_<version>_<arch>.deb into the build folder. Its dependencies come from
# dpkg-shlibdeps, its binaries are stripped, and it installs under /usr.
set(BRIX_PACKAGE_MAINTAINER "The Brixel authors <brixel@kestrane.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brixview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brixel authors")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench that maps the observations and variables of a table")
set(CPACK_PACKAGE_DESCRIPTION [[
Visual Brixel keeps tables of observations by variables in plain text or
comma separated files, edits them in a grid where the lines and columns that
take part are marked, and runs the analysis: the variables are standardised,
the distances between the observations computed, a smallest space analysis
maps the observations in two dimensions, and every variable becomes an arrow
from the map's centre of gravity.
.
The package holds the workbench brixview, its console programs (the analysis
engine korva, the preprocessor trel and the arrow program fendex), batch modes
that analyse folders of tables without a display, manual pages and a user
guide.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BRIX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
