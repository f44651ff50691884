// Emscripten's own helpers that SDL's sound calls from the page's code: linked in through a
// function that needs them, as a build without emscripten's SDL port would leave them out.
mergeInto(LibraryManager.library, {
  orchardSoundHelpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  orchardSoundHelpers: function () {},
});
