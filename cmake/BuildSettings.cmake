# Reads the build settings file, refuses one that breaks its rules, and generates BuildSettings.h.
#
# Included by the root CMakeLists.txt, or run alone to check a file:
#   cmake -DORCHARD_BUILD_SETTINGS=<json> -DORCHARD_SETTINGS_HEADER=<header> -P BuildSettings.cmake
# Release builds point ORCHARD_BUILD_SETTINGS at a private copy, so that their constants need not
# live in the repository.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_policy(VERSION 3.20)
else()
    set(ORCHARD_BUILD_SETTINGS ${CMAKE_SOURCE_DIR}/config/build-settings.json
        CACHE FILEPATH "Settings file of the build (keys, constants)")
    set(ORCHARD_SETTINGS_HEADER ${CMAKE_BINARY_DIR}/generated/BuildSettings.h)
endif()

function(orchard_settings_fail message)
    message(FATAL_ERROR "build settings ${ORCHARD_BUILD_SETTINGS}: ${message}")
endfunction()

# `out` := the member `key` of the settings, failing when it is absent or not of `type`.
function(orchard_settings_get out json key type)
    string(JSON found ERROR_VARIABLE error TYPE "${json}" ${key})
    if(error OR NOT found STREQUAL type)
        orchard_settings_fail("\"${key}\" must be a ${type}")
    endif()
    string(JSON value GET "${json}" ${key})
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# `out` := the text `key`, failing unless it is `digits` lowercase hexadecimal digits.
function(orchard_settings_hex out json key digits)
    orchard_settings_get(value "${json}" ${key} STRING)
    string(LENGTH "${value}" length)
    if(NOT value MATCHES "^[0-9a-f]+$" OR NOT length EQUAL digits)
        orchard_settings_fail("\"${key}\" must be ${digits} lowercase hexadecimal digits")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# `out` := the array `key` as a list of `count` distinct whole numbers from 0 to `max`.
function(orchard_settings_distinct_numbers out json key count max)
    orchard_settings_get(ignored "${json}" ${key} ARRAY)
    string(JSON length LENGTH "${json}" ${key})
    if(NOT length EQUAL count)
        orchard_settings_fail("\"${key}\" must hold ${count} numbers, not ${length}")
    endif()
    set(numbers)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON type TYPE "${json}" ${key} ${i})
        string(JSON value GET "${json}" ${key} ${i})
        if(NOT type STREQUAL "NUMBER" OR NOT value MATCHES "^(0|[1-9][0-9]*)$"
           OR value GREATER max)
            orchard_settings_fail("\"${key}\"[${i}] = ${value} is not a whole number 0 to ${max}")
        endif()
        list(APPEND numbers ${value})
    endforeach()
    set(unique ${numbers})
    list(REMOVE_DUPLICATES unique)
    list(LENGTH unique distinct)
    if(NOT distinct EQUAL count)
        orchard_settings_fail("the numbers of \"${key}\" must be distinct")
    endif()
    set(${out} ${numbers} PARENT_SCOPE)
endfunction()

file(READ ${ORCHARD_BUILD_SETTINGS} settings_json)
string(JSON ignored ERROR_VARIABLE settings_error TYPE "${settings_json}")
if(settings_error)
    orchard_settings_fail("not valid JSON: ${settings_error}")
endif()

orchard_settings_hex(key_base "${settings_json}" prefKeyBase 16)
orchard_settings_get(seal_key "${settings_json}" sealKey STRING)
string(LENGTH "${seal_key}" seal_key_length)
if(NOT seal_key MATCHES "^[0-9a-f]+$" OR NOT seal_key_length EQUAL 30)
    orchard_settings_fail("\"sealKey\" must be 30 lowercase hexadecimal digits")
endif()
orchard_settings_get(seal_crc_start "${settings_json}" sealCrcStart NUMBER)
if(NOT seal_crc_start MATCHES "^(0|[1-9][0-9]*)$" OR seal_crc_start GREATER 4294967295)
    orchard_settings_fail("\"sealCrcStart\" must be a whole number 0 to 4294967295")
endif()
orchard_settings_hex(payload_key "${settings_json}" payloadKey 32)
# Server addresses: "" means none (every request counts as unanswered).
foreach(name gameServerBase accountServerBase serverCaFile)
    orchard_settings_get(value "${settings_json}" ${name} STRING)
    if(value MATCHES "[\"\\\\]")
        orchard_settings_fail("\"${name}\" must not hold quotes or backslashes")
    endif()
    set(setting_${name} "${value}")
endforeach()
if(NOT setting_gameServerBase MATCHES "^(|https?://[^/]+)$"
   OR NOT setting_accountServerBase MATCHES "^(|https?://[^/]+)$")
    orchard_settings_fail("server bases must be \"\" or http(s)://host[:port] without a path")
endif()
orchard_settings_distinct_numbers(markers "${settings_json}" prefMarkers 10 4294967295)
# 72 distinct numbers, none above 71: every bit position exactly once.
orchard_settings_distinct_numbers(move_seq "${settings_json}" prefMoveSeq 72 71)

# The bridge's settings: where share links point, the account id used when a login gives none.
orchard_settings_get(share_link_base "${settings_json}" shareLinkBase STRING)
if(NOT share_link_base MATCHES "^https?://[^ \"/]+$")
    orchard_settings_fail("\"shareLinkBase\" must be http(s)://host, without a path")
endif()
orchard_settings_get(default_account_id "${settings_json}" defaultAccountId STRING)
string(REPEAT "[0-9a-f]" 32 hex32)
if(NOT default_account_id MATCHES "^[A-Z][A-Z]${hex32}$")
    orchard_settings_fail("\"defaultAccountId\" must be two capitals and 32 lowercase hex digits")
endif()
# The server's picture for accounts without a head of their own ("" = none): shown as the stock
# face, never downloaded.
orchard_settings_get(default_head_url "${settings_json}" defaultHeadUrl STRING)
if(NOT default_head_url MATCHES "^(|https?://[^ \"\\\\]+)$")
    orchard_settings_fail("\"defaultHeadUrl\" must be \"\" or an http(s) address")
endif()

# Devices whose testers may unlock every level from the info dialog: at most nine ids of 32
# upper-case hex digits (the bridge's id is compared case-blind).
orchard_settings_get(ignored "${settings_json}" developerDevices ARRAY)
string(JSON developer_count LENGTH "${settings_json}" developerDevices)
if(developer_count GREATER 9)
    orchard_settings_fail("\"developerDevices\" holds at most 9 ids, not ${developer_count}")
endif()
string(REPEAT "[0-9A-F]" 32 upper_hex32)
set(developer_ids)
if(developer_count GREATER 0)
    math(EXPR last_developer "${developer_count} - 1")
    foreach(i RANGE ${last_developer})
        string(JSON id_type TYPE "${settings_json}" developerDevices ${i})
        string(JSON id GET "${settings_json}" developerDevices ${i})
        if(NOT id_type STREQUAL "STRING" OR NOT id MATCHES "^${upper_hex32}$")
            orchard_settings_fail("\"developerDevices\"[${i}] must be 32 upper-case hex digits")
        endif()
        list(APPEND developer_ids ${id})
    endforeach()
endif()
list(JOIN developer_ids "," DEVELOPER_DEVICES)

set(key_base_bytes)
foreach(i RANGE 0 14 2)
    string(SUBSTRING "${key_base}" ${i} 2 byte)
    list(APPEND key_base_bytes "0x${byte}")
endforeach()
list(JOIN key_base_bytes ", " PREF_KEY_BASE)
set(seal_key_bytes)
foreach(i RANGE 0 28 2)
    string(SUBSTRING "${seal_key}" ${i} 2 byte)
    list(APPEND seal_key_bytes "0x${byte}")
endforeach()
list(JOIN seal_key_bytes ", " SEAL_KEY)
set(payload_key_bytes)
foreach(i RANGE 0 30 2)
    string(SUBSTRING "${payload_key}" ${i} 2 byte)
    list(APPEND payload_key_bytes "0x${byte}")
endforeach()
list(JOIN payload_key_bytes ", " PAYLOAD_KEY)
list(JOIN markers "u, " PREF_MARKERS)
list(JOIN move_seq ", " PREF_MOVE_SEQ)

file(CONFIGURE OUTPUT ${ORCHARD_SETTINGS_HEADER} @ONLY CONTENT
"// Constants of this build, generated from its settings file; edit the file, not this header.
#pragma once

#include <cstdint>

namespace build_settings {

// Preference encoding: never change these once values are stored with them.
inline constexpr uint8_t kPrefKeyBase[8] = {@PREF_KEY_BASE@};
inline constexpr uint32_t kPrefMarkers[10] = {@PREF_MARKERS@u};
inline constexpr uint32_t kPrefMoveSeq[72] = {@PREF_MOVE_SEQ@};

// The bridge: the base of share links and the account id used when a login names none.
inline constexpr char kShareLinkBase[] = \"@share_link_base@\";
inline constexpr char kDefaultAccountId[] = \"@default_account_id@\";
// The server's default head picture (\"\" = none).
inline constexpr char kDefaultHeadUrl[] = \"@default_head_url@\";
// Developer devices, comma-separated (may be empty).
inline constexpr char kDeveloperDevices[] = \"@DEVELOPER_DEVICES@\";

// Sealing of best results: never change these once results are stored with them.
inline constexpr uint8_t kSealKey[15] = {@SEAL_KEY@};
inline constexpr uint32_t kSealCrcStart = @seal_crc_start@u;

// Shared with both servers: scrambles request and answer bodies.
inline constexpr uint8_t kPayloadKey[16] = {@PAYLOAD_KEY@};
inline constexpr const char* kGameServerBase = \"@setting_gameServerBase@\";
inline constexpr const char* kAccountServerBase = \"@setting_accountServerBase@\";
inline constexpr const char* kServerCaFile = \"@setting_serverCaFile@\";

}  // namespace build_settings
")

if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORCHARD_BUILD_SETTINGS})
    include_directories(${CMAKE_BINARY_DIR}/generated)
endif()
