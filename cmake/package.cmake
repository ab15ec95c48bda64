# The Debian package: `cpack -G DEB` in a build folder makes shopclient_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shopclient)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Бухгалтерия цеха <shopclient@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Piece-work accounting client of the shop")
set(CPACK_PACKAGE_DESCRIPTION
    "Records what each worker produced per day and shift, prices the records from the piece-rate steps, keeps the monthly hours time sheet and the reference books, prints period reports and exports spreadsheets. The data lives in a shared PostgreSQL database reached through ODBC.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from the binary itself; the ODBC driver, Qt's ODBC
# plugin and its window system plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "odbc-postgresql, libqt6sql6-odbc, qt6-qpa-plugins")
# Spreadsheets are opened with the desktop's program; Russian texts on Qt's own buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

include(CPack)
