# The macOS bundle of the hobwright target: included where the target is made, so that the icon
# is one of its sources. The Info.plist is generated on every system, so that a test can read it;
# the icon is made on macOS only, where iconutil is.
set(HOBWRIGHT_DESKTOP_ID io.hobwright.RecipeManager)
set(HOBWRIGHT_BUNDLE_EXECUTABLE hobwright)
set(HOBWRIGHT_BUNDLE_ICON Hobwright.icns)
set(HOBWRIGHT_RECIPES_UTI io.hobwright.recipes)
set(HOBWRIGHT_RECIPES_MIME_TYPE application/x-hobwright-recipes)
set(HOBWRIGHT_INFO_PLIST ${PROJECT_BINARY_DIR}/packaging/macos/Info.plist
    CACHE INTERNAL "The generated Info.plist of the macOS bundle")
configure_file(${CMAKE_CURRENT_LIST_DIR}/Info.plist.in ${HOBWRIGHT_INFO_PLIST} @ONLY)

set_target_properties(hobwright PROPERTIES
    MACOSX_BUNDLE TRUE
    OUTPUT_NAME ${HOBWRIGHT_BUNDLE_EXECUTABLE}
    MACOSX_BUNDLE_INFO_PLIST ${HOBWRIGHT_INFO_PLIST})

if(APPLE)
    # The iconset takes the logo at the sizes the desktop icons have; iconutil makes the .icns.
    find_program(ICONUTIL_PROGRAM iconutil REQUIRED)
    set(icons ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor)
    set(iconset ${PROJECT_BINARY_DIR}/packaging/macos/Hobwright.iconset)
    set(icns ${PROJECT_BINARY_DIR}/packaging/macos/${HOBWRIGHT_BUNDLE_ICON})
    set(copies)
    set(logos)
    foreach(entry 16:16x16 32:16x16@2x 32:32x32 64:32x32@2x 128:128x128 256:128x128@2x
                  256:256x256 512:256x256@2x 512:512x512)
        string(REPLACE ":" ";" entry "${entry}")
        list(GET entry 0 size)
        list(GET entry 1 name)
        set(logo ${icons}/${size}x${size}/apps/${HOBWRIGHT_DESKTOP_ID}.png)
        list(APPEND logos ${logo})
        list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${logo} ${iconset}/icon_${name}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${icns}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${iconset}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${iconset}
        ${copies}
        COMMAND ${ICONUTIL_PROGRAM} --convert icns --output ${icns} ${iconset}
        DEPENDS ${logos}
        COMMENT "Making the bundle's icon from the logo" VERBATIM)
    target_sources(hobwright PRIVATE ${icns})
    set_source_files_properties(${icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
endif()
