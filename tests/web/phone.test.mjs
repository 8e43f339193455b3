// The browser build played as on a phone: taps on the hub, a slider dragged, a run started by taps, two
// sticks and a cast button held by three fingers at once, a reload that keeps the progress, and a clean
// console.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { box, distance, Game, launch, sleep } from './phone.mjs';

const url = process.env.SPELLCRYPT_URL || 'http://127.0.0.1:8000/';
// The desktop save tool reads what the page hands out and writes what it is given.
const saveTool = process.env.SPELLCRYPT_SAVE_TOOL;
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'spellcrypt-web-'));
let browser;
let game;

before(async () => {
  browser = await launch();
  game = await Game.open(browser, url);
});

after(async () => {
  await browser?.close();
  fs.rmSync(downloads, { recursive: true, force: true });
});

function checkSave(file) {
  return execFileSync(saveTool, ['check', file], { encoding: 'utf8' });
}

async function chooseFile(button, file) {
  const [chooser] = await Promise.all([game.page.waitForFileChooser({ timeout: 10000 }), game.tap(button)]);
  await chooser.accept([file]);
}

// Not blank, and each widget drawn where the game put it: its box differs from the room around it.
async function assertInterfaceAt(names) {
  const places = [];
  for (const name of names) places.push(box(await game.waitVisible(name)));
  const whole = { x: 0, y: 0, w: 915, h: 412 };
  const [screen, ...widgets] = await game.looks([whole, ...places]);
  assert.ok(screen.spread > 12, `the screen shows a picture (spread ${screen.spread.toFixed(1)})`);
  widgets.forEach((widget, i) => {
    assert.ok(widget.spread > 6 || Math.hypot(...widget.mean.map((c, k) => c - screen.mean[k])) > 25,
      `${names[i]} is drawn where it belongs`);
    const place = places[i];
    assert.ok(place.x >= 0 && place.y >= 0 && place.x + place.w <= 915 && place.y + place.h <= 412,
      `${names[i]} fits on the screen`);
  });
}

test('the hub renders on a phone screen with its buttons in the corners', async () => {
  const state = await game.state();
  assert.equal(state.scene, 'RestZone');
  await assertInterfaceAt(['BtnShop', 'BtnSettings']);
  const settings = await game.where('BtnSettings');
  assert.ok(settings.x > 915 * 0.6 && settings.y < 412 * 0.3, 'settings at the top right');
});

test('the first start shows the controls, and a tap puts them away', async () => {
  await assertInterfaceAt(['ControlsHint']);
  await game.tap('ControlsHint');
  await game.waitFor(async () => !(await game.where('ControlsHint')).visible, 'the controls hint to go');
});

test('a tap on a station opens its panel, and its back button closes it', async () => {
  await game.tap('TalentTree');
  await game.waitVisible('TalentsPanel');
  await assertInterfaceAt(['TalentsPanel']);
  await game.tap('BtnBack');
  await game.waitFor(async () => !(await game.where('TalentsPanel')).visible, 'the talents to close');
});

test('a setting chosen by taps is saved to the browser storage', async () => {
  const stored = await game.persisted();
  await game.tap('BtnSettings');
  await game.waitVisible('SettingsPanel');
  await game.tap('BtnEnglish');
  await game.waitFor(async () => (await game.state()).language === 1, 'English to be chosen', 5);
  // A device setting too: its file lives beside the save.
  assert.equal((await game.state()).vibration, true);
  await game.tap('Vibration', { switch: true });
  await game.waitFor(async () => (await game.state()).vibration === false, 'vibration to be off', 5);
  // The music slider's handle follows a finger dragged along its track.
  const track = await game.waitVisible('MusicSlider');
  const finger = { id: 21, x: track.x - track.w * 0.3, y: track.y };
  await game.fingers('touchStart', [finger]);
  for (let step = 1; step <= 6; ++step) {
    await game.fingers('touchMove', [{ ...finger, x: finger.x + track.w * 0.1 * step }]);
    await sleep(20);
  }
  await game.fingers('touchEnd', []);
  await game.waitFor(async () => Math.abs((await game.state()).music - 0.9) < 0.06, 'the music to follow the finger', 5);
  await game.waitFor(async () => (await game.persisted()) > stored, 'the save to reach IndexedDB', 10);
  await game.tap('BtnCloseSettings');
});

test('a crypt run starts by taps', async () => {
  await game.waitFor(async () => !(await game.where('SettingsPanel')).visible, 'the settings to close');
  await game.tap('CryptMap');
  await game.waitVisible('MapPanel');
  await game.tap('Cript0');
  await game.waitVisible('CriptInfo');
  await game.tap('BtnStartRun');
  await game.waitFor(async () => (await game.state()).scene === 'GameZone', 'the crypt', 20);
  await game.waitVisible('MoveJoystick');
  await assertInterfaceAt(['MoveJoystick', 'LookJoystick', 'BtnCast']);
});

test('two fingers move and aim while a third taps cast: the hero walks and the spell flies', async () => {
  const move = await game.waitVisible('MoveJoystick');
  const look = await game.waitVisible('LookJoystick');
  const cast = await game.waitVisible('BtnCast');
  const start = await game.state();
  const reach = Math.min(move.w, move.h) * 0.4;
  const stickFinger = { id: 11, x: move.x, y: move.y };
  const aimFinger = { id: 12, x: look.x, y: look.y };
  game.step = 'three fingers';
  await game.fingers('touchStart', [stickFinger]);
  await game.fingers('touchStart', [stickFinger, aimFinger]);
  for (let step = 1; step <= 8; ++step) {
    await game.fingers('touchMove', [{ ...stickFinger, y: move.y - reach * step / 8 },
      { ...aimFinger, x: look.x + look.w * 0.35 * step / 8 }]);
    await sleep(30);
  }
  const held = [{ ...stickFinger, y: move.y - reach }, { ...aimFinger, x: look.x + look.w * 0.35 }];
  await sleep(400);
  const beforeCast = await game.state();
  const rest = distance(beforeCast.spell, beforeCast.hero);
  // The third finger joins on the cast button while the two keep the sticks.
  await game.fingers('touchStart', [...held, { id: 13, x: cast.x, y: cast.y }]);
  await sleep(300);
  const whileCasting = await game.state();
  // The browser's protocol lifts all fingers at once; the two take the sticks again straight away.
  await game.fingers('touchEnd', []);
  const watching = game.statesFor(1500);
  await game.fingers('touchStart', [held[0]]);
  await game.fingers('touchStart', held);
  // Resting, the spell waits out of sight; cast, it leaves the hero's hand and flies ahead.
  const states = await watching;
  const flight = states.map((now) => distance(now.spell, now.hero)).filter((away) => away < rest * 0.5);
  const spent = beforeCast.mana - states[states.length - 1].mana;
  await sleep(300);
  const end = await game.state();
  await game.fingers('touchEnd', []);
  assert.ok(distance(end.hero, start.hero) > 0.5, `the hero walked (${distance(end.hero, start.hero).toFixed(2)})`);
  assert.ok(distance(whileCasting.hero, beforeCast.hero) > 0.1, 'walking on while the third finger is down');
  assert.ok(distance(end.hero, whileCasting.hero) > 0.1, 'walking on after the cast');
  assert.ok(distance(end.aim, start.aim) > 0.05, 'the aim turned');
  assert.ok(spent > 0, `the cast took mana (${spent})`);
  assert.ok(flight.length > 0 && Math.max(...flight) > 1.5,
    `the spell left the hero's hand (${flight.map((d) => d.toFixed(1)).join(' ')} in ${states.length} frames)`);
});

test('a reload keeps the progress', async () => {
  const before = await game.state();
  await game.reload();
  const after = await game.state();
  assert.equal(after.scene, 'RestZone');
  assert.equal(after.language, 1, 'English is still chosen');
  assert.equal(after.vibration, false, 'vibration is still off');
  assert.ok(Math.abs(after.music - 0.9) < 0.06, 'the music volume the finger set is kept');
  assert.ok(after.exp >= 0 && after.level >= before.level, 'experience kept');
  assert.equal((await game.where('ControlsHint')).visible, false, 'no first-start hint on a known player');
  await assertInterfaceAt(['BtnShop', 'BtnSettings']);
});

test('the settings menu downloads the save, and the save reader reads it', async () => {
  const cdp = await game.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await game.tap('BtnSettings');
  await game.tap('BtnExportSave');
  const file = path.join(downloads, 'player.pj');
  await game.waitFor(async () => fs.existsSync(file) && fs.statSync(file).size > 0, 'the download', 10);
  assert.match(checkSave(file), /a player record at level 1/);
  const record = JSON.parse(execFileSync(saveTool, ['dump', file], { encoding: 'utf8' }));
  assert.equal(record.SelectedLanguage, 'English', 'the download is the current record');
});

test('a save loaded from a file replaces the record; a file that is no save changes nothing', async () => {
  const notSave = path.join(downloads, 'notes.pj');
  fs.writeFileSync(notSave, 'these are not the bytes of a save');
  await chooseFile('BtnImportSave', notSave);
  await game.waitFor(async () => (await game.where('SaveTransferNote')).visible &&
    (await game.state()).level === 1, 'the refusal', 10);
  const record = JSON.parse(execFileSync(saveTool, ['dump', path.join(downloads, 'player.pj')], { encoding: 'utf8' }));
  record.Level = 12;
  const json = path.join(downloads, 'record.json');
  const other = path.join(downloads, 'other.pj');
  fs.writeFileSync(json, JSON.stringify(record));
  execFileSync(saveTool, ['load-json', json, other]);
  assert.match(checkSave(other), /level 12/);
  // Counted before the file is chosen: the game may store the loaded record before the test sees it.
  const stored = await game.persisted();
  await chooseFile('BtnImportSave', other);
  await game.waitFor(async () => (await game.state()).level === 12, 'the loaded record', 10);
  await game.waitFor(async () => (await game.persisted()) > stored, 'the loaded save to reach IndexedDB', 20);
  await game.reload();
  assert.equal((await game.state()).level, 12, 'the loaded save survives a reload');
});

test('the console has no error', () => {
  assert.deepEqual(game.problems, []);
});
