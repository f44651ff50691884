// The page's data folder: /data lives on IndexedDB, read back before the game starts; the game
// writes it back after every preference write and database commit (engine/base/StorageSync).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("orchard-data");
  FS.syncfs(true, function (error) {
    if (error) console.warn("orchardpop: the saved data folder was not read: " + error);
    removeRunDependency("orchard-data");
  });
});
