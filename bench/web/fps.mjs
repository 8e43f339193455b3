// Frames per second of the browser build in headless Chromium on a phone's screen: the front end's test
// crypt (15 monsters, torches, the whole run interface), and the time from page load to the first frame.
// Run through scripts/bench-web.sh, which pins the browser to two cores.
import { Game, Phone, launch, sleep } from '../../tests/web/phone.mjs';

const url = process.env.SPELLCRYPT_URL;
const seconds = Number(process.env.SECONDS_MEASURED || 10);
// Another device pixel ratio than the phone's (DPR=1 ...), to tell pixels from the rest of a frame.
if (process.env.DPR) Phone.deviceScaleFactor = Number(process.env.DPR);
const browser = await launch();
try {
  const hub = await Game.open(browser, url);
  console.log(`first frame after ${Math.round(await hub.waitForFirstFrame())} ms (hub, first start)`);
  await hub.page.close();
  const crypt = await Game.open(browser, url + '?arg=--demo');
  await sleep(3000);
  const frames = await crypt.page.evaluate((lasting) => new Promise((resolve) => {
    let count = 0;
    const end = performance.now() + lasting;
    const tick = () => { ++count; if (performance.now() < end) requestAnimationFrame(tick); else resolve(count); };
    requestAnimationFrame(tick);
  }), seconds * 1000);
  const state = await crypt.state();
  const size = await crypt.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  console.log(`${(frames / seconds).toFixed(1)} fps in the test crypt (${state.monsters} monsters) at device pixel ratio ` +
    `${Phone.deviceScaleFactor}, drawn at ${size[0]}x${size[1]} pixels`);
} finally {
  await browser.close();
}
