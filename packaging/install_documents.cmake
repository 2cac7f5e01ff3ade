# Run by `cmake --install` (see CMakeLists.txt here): the manual pages name the folders of this
# very install, whose prefix is only known now (`--prefix` may differ from the build's), so
# they are written now. They and the changelog are installed gzipped the way Debian wants them
# (-n -9: no name or time inside, the same bytes on every run).
#
# Set by the caller: TAVIMO_SOURCE (this folder), TAVIMO_WORK (a folder of the build for the
# written files), TAVIMO_GZIP, TAVIMO_VERSION, TAVIMO_DATADIR, TAVIMO_MANDIR, TAVIMO_DOCDIR.

foreach(folder DATADIR MANDIR DOCDIR)
    cmake_path(ABSOLUTE_PATH TAVIMO_${folder} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
               OUTPUT_VARIABLE full_${folder})
endforeach()
set(TAVIMO_PICTURES_DIR "${full_DATADIR}/tavimo-editor")  # where the editor looks for them
set(PROJECT_VERSION "${TAVIMO_VERSION}")

# gzip_into_work(<file>): the gzipped <file> in TAVIMO_WORK, in place of an earlier one (which
# may belong to another user when an earlier install ran as root).
function(gzip_into_work file)
    cmake_path(GET file FILENAME name)
    file(REMOVE "${TAVIMO_WORK}/${name}.gz")
    execute_process(COMMAND "${TAVIMO_GZIP}" -n -9 -c "${file}"
                    OUTPUT_FILE "${TAVIMO_WORK}/${name}.gz" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(page tavimo-editor.1 tavimo-device.1 tavimo.1)
    file(REMOVE "${TAVIMO_WORK}/${page}")
    configure_file("${TAVIMO_SOURCE}/${page}.in" "${TAVIMO_WORK}/${page}" @ONLY)
    gzip_into_work("${TAVIMO_WORK}/${page}")
    file(INSTALL DESTINATION "${full_MANDIR}/man1" TYPE FILE
         FILES "${TAVIMO_WORK}/${page}.gz")
endforeach()

gzip_into_work("${TAVIMO_SOURCE}/changelog")
file(INSTALL DESTINATION "${full_DOCDIR}" TYPE FILE
     FILES "${TAVIMO_WORK}/changelog.gz")
