// Runs inside the module before main: the save folder lives in IndexedDB, read in before the game
// starts, written back when the game asks (Module.spellcryptPersist).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('spellcrypt-save-folder');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('Spellcrypt: the saved game could not be read from the browser storage', error);
    }
    removeRunDependency('spellcrypt-save-folder');
  });
});

// One write to IndexedDB at a time; a request meanwhile runs once the current one is done.
var spellcryptPersisting = false;
var spellcryptPersistAgain = false;
Module.spellcryptPersist = function () {
  if (spellcryptPersisting) {
    spellcryptPersistAgain = true;
    return;
  }
  spellcryptPersisting = true;
  FS.syncfs(false, function (error) {
    spellcryptPersisting = false;
    if (error) {
      console.warn('Spellcrypt: the game could not be stored in the browser', error);
    } else {
      Module.spellcryptPersistCount = (Module.spellcryptPersistCount || 0) + 1;
    }
    if (spellcryptPersistAgain) {
      spellcryptPersistAgain = false;
      Module.spellcryptPersist();
    }
  });
};

Module.spellcryptExport = function (path, name) {
  var bytes;
  try {
    bytes = FS.readFile(path);
  } catch (error) {
    return 0;
  }
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  return 1;
};

Module.spellcryptImport = function () {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.pj,application/octet-stream';
  input.style.display = 'none';
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    input.remove();
    if (!file) {
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var at = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, at);
      _spellcrypt_imported(at, bytes.length);
      _free(at);
    });
  });
  document.body.appendChild(input);
  input.click();
  return 1;
};
