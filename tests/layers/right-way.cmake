# The same two libraries: high's header includes low's, which the check lets through.
set(ORCHARD_ROW_PATHS "fixture/low;fixture/high")
set(ORCHARD_ROW_NAMES "low;high")
set(ORCHARD_LIBRARY high)
set(ORCHARD_ALLOWED "high;low")
set(ORCHARD_ROOT "${CMAKE_CURRENT_LIST_DIR}")
set(ORCHARD_FILES "fixture/high/High.h")
