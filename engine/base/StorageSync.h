// Makes the files just written survive the process: nothing on a desktop, whose files are on
// disk once written; in the browser the data folder lives in memory and is copied to IndexedDB.
#pragma once

namespace eng {

// Called after every durable write (a preference file replaced, a database commit). In the
// browser one copy runs at a time; writes made meanwhile are taken by one more copy after it.
void syncStorage();

}  // namespace eng
