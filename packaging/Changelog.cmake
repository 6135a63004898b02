# The package's changelog (packaging/changelog, in Debian's format) is the
# one home of the version and of the release notes. Read before project(),
# it sets
#   PELTO_CHANGELOG_VERSION   the newest entry's version, the project's;
#   PELTO_CHANGELOG_DATE      its date, YYYY-MM-DD (the manual pages' date);
#   PELTO_CHANGELOG_MAINTAINER  its signer, "NAME <MAIL>", the package's
#                             Maintainer;
#   PELTO_METAINFO_RELEASES   every entry as an AppStream <release> element,
#                             newest first, for the software-centre entry.
# An entry is a line "pelto (VERSION) ...", items "  * text" continued on
# lines indented by four, and the trailer " -- NAME <MAIL>  Ddd, DD Mmm YYYY".
set(PELTO_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PELTO_CHANGELOG})

# An item as an XML list element.
function(pelto_changelog_item text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${${out}}          <li>${text}</li>\n" PARENT_SCOPE)
endfunction()

# Taken line by line with string(FIND), not as a list, since a ";" would
# split a CMake list.
file(READ ${PELTO_CHANGELOG} changelog)

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(PELTO_CHANGELOG_VERSION "")
set(PELTO_CHANGELOG_DATE "")
set(PELTO_CHANGELOG_MAINTAINER "")
set(PELTO_METAINFO_RELEASES "")
set(version "")
set(items "")
set(item "")
while(NOT changelog STREQUAL "")
    string(FIND "${changelog}" "\n" end)
    if(end LESS 0)
        set(line "${changelog}")
        set(changelog "")
    else()
        string(SUBSTRING "${changelog}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${changelog}" ${end} -1 changelog)
    endif()
    if(line MATCHES "^pelto \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
        set(version ${CMAKE_MATCH_1})
        if(NOT PELTO_CHANGELOG_VERSION)
            set(PELTO_CHANGELOG_VERSION ${version})
        endif()
    elseif(line MATCHES "^  \\* (.*)")
        if(item)
            pelto_changelog_item("${item}" items)
        endif()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.*)")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- ([^<]+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])")
        if(NOT version OR NOT item)
            message(FATAL_ERROR "${PELTO_CHANGELOG}: an entry without a version or an item before \"${line}\"")
        endif()
        set(signer "${CMAKE_MATCH_1}")
        set(day ${CMAKE_MATCH_2})
        set(year ${CMAKE_MATCH_4})
        list(FIND months ${CMAKE_MATCH_3} month)
        if(month LESS 0)
            message(FATAL_ERROR "${PELTO_CHANGELOG}: no month in \"${line}\"")
        endif()
        math(EXPR month "${month} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
        string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
        if(NOT PELTO_CHANGELOG_DATE)
            set(PELTO_CHANGELOG_DATE ${year}-${month}-${day})
            set(PELTO_CHANGELOG_MAINTAINER "${signer}")
        endif()
        pelto_changelog_item("${item}" items)
        string(APPEND PELTO_METAINFO_RELEASES
               "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
               "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
               "    </release>\n")
        set(version "")
        set(items "")
        set(item "")
    endif()
endwhile()
if(NOT PELTO_CHANGELOG_VERSION OR NOT PELTO_METAINFO_RELEASES)
    message(FATAL_ERROR "${PELTO_CHANGELOG}: no complete entry \"pelto (X.Y.Z) ...\"")
endif()
