# Two libraries, low before high: low's header includes high's, which the check must refuse.
set(ORCHARD_ROW_PATHS "fixture/low;fixture/high")
set(ORCHARD_ROW_NAMES "low;high")
set(ORCHARD_LIBRARY low)
set(ORCHARD_ALLOWED "low")
set(ORCHARD_ROOT "${CMAKE_CURRENT_LIST_DIR}")
set(ORCHARD_FILES "fixture/low/Low.h")
