# What `cmake --install` adds beside the two programs, and the Debian package that CPack makes of it all.

install(FILES packaging/pelorin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/pelorin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VENDOR Pelorin)
set(CPACK_PACKAGE_CONTACT "Pelorin developers <developers@pelorin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Turns a device on a small boat into a position reporter: it sends signed reports from the GPS, warns over land, records each voyage and exports it as GPX.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load by name at run time, which no linker sees: the QML modules, the plugins, OpenSSL's
# cipher, the type, and the colour emoji that draw the flags.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-inter, fonts-noto-color-emoji, libgl1-mesa-dri, libqt6positioning6-plugins, libqt6sql6-sqlite, libsecret-1-0, libssl3, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qtwebchannel, qml6-module-qtwebengine, qt6-qpa-plugins, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring, geoclue-2.0 | gpsd")
include(CPack)
