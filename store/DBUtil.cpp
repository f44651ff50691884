// Where the local database file lives.
#include "store/DBUtil.h"

std::string DBUtil::dbPath;
