// The browser's copy of the data folder to IndexedDB; a desktop build does nothing here.
#include "engine/base/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Module.storageSyncs counts finished copies, so that a page (and its test) can tell when what
// was written has reached IndexedDB.
EM_JS(void, orchardSyncStorage, (), {
    if (Module.storageSyncing) {
        Module.storageSyncAgain = true;
        return;
    }
    Module.storageSyncing = true;
    var done = function(error) {
        if (error) console.warn("orchardpop: the data folder was not saved: " + error);
        if (Module.storageSyncAgain) {
            Module.storageSyncAgain = false;
            FS.syncfs(false, done);
            return;
        }
        Module.storageSyncing = false;
        Module.storageSyncs = (Module.storageSyncs || 0) + 1;
    };
    FS.syncfs(false, done);
});
#endif

namespace eng {

void syncStorage() {
#ifdef __EMSCRIPTEN__
    orchardSyncStorage();
#endif
}

}  // namespace eng
