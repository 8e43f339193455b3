// Shared by the phone test and the frame-rate measurement: headless Chromium with a phone's screen,
// real touch events (one id per finger), and the game's own answers about what it shows.
import puppeteer from 'puppeteer-core';

export const Phone = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
  isLandscape: true };

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling'],
  });
}

export class Game {
  constructor(page) {
    this.page = page;
    this.problems = [];
    this.step = 'loading';
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('console: ' + message.text() + ' (' + this.step + ')');
    });
    page.on('pageerror', (error) => this.problems.push('page: ' + error.message));
    page.on('requestfailed', (request) => this.problems.push('request: ' + request.url()));
  }

  static async open(browser, url) {
    const page = await browser.newPage();
    await page.setViewport(Phone);
    const game = new Game(page);
    game.touch = await page.createCDPSession();
    await game.load(url);
    return game;
  }

  async load(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.waitForFirstFrame();
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.waitForFirstFrame();
  }

  async waitForFirstFrame() {
    await this.page.waitForFunction(() => window.spellcryptFirstFrameMs > 0, { timeout: 90000 });
    return this.page.evaluate(() => window.spellcryptFirstFrameMs);
  }

  async probe(query) {
    return this.page.evaluate((asked) => JSON.parse(Module.ccall('spellcrypt_probe', 'string', ['string'], [asked])),
      query);
  }

  state() { return this.probe('state'); }

  // The state after each drawn frame for a while, read in the page so no frame is missed.
  async statesFor(ms) {
    return this.page.evaluate((lasting) => new Promise((resolve) => {
      const states = [];
      const end = performance.now() + lasting;
      const take = () => {
        states.push(JSON.parse(Module.ccall('spellcrypt_probe', 'string', ['string'], ['state'])));
        if (performance.now() < end) requestAnimationFrame(take); else resolve(states);
      };
      requestAnimationFrame(take);
    }), ms);
  }

  // A widget's or a station's place in CSS pixels, or null when it is not there.
  async where(name) {
    const at = await this.probe('where ' + name);
    if (!at) return null;
    const ratio = await this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return canvas.width / canvas.clientWidth;
    });
    return { ...at, x: at.x / ratio, y: at.y / ratio, w: at.w / ratio, h: at.h / ratio };
  }

  async waitFor(test, what, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await sleep(100);
    }
  }

  // Shown and no longer moving (panels slide and grow when they open).
  async waitVisible(name, seconds) {
    let last = null;
    return this.waitFor(async () => {
      const at = await this.where(name);
      const settled = at && at.visible && last && Math.abs(at.x - last.x) < 0.5 && Math.abs(at.y - last.y) < 0.5 &&
        Math.abs(at.w - last.w) < 0.5;
      last = at && at.visible ? at : null;
      return settled && at;
    }, name + ' to show', seconds);
  }

  // Fingers: an array of {id, x, y}; each call says which fingers touch the screen now.
  async fingers(type, points) {
    await this.touch.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })) });
  }

  async tap(name, { switch: isSwitch = false } = {}) {
    this.step = 'tap ' + name;
    const shown = await this.waitVisible(name);
    // Buttons take taps once their panel has opened; stations in the room and switches have no such state.
    const at = isSwitch ? shown : await this.waitFor(async () => {
      const now = await this.where(name);
      return (now.interactable || !now.w) && now;
    }, name + ' to take taps');
    await this.fingers('touchStart', [{ id: 1, x: at.x, y: at.y }]);
    await sleep(60);
    await this.fingers('touchEnd', []);
    await sleep(60);
    return at;
  }

  // What the screen shows: statistics of the page's own screenshot, in CSS pixel rectangles.
  async looks(rects) {
    const shot = await this.page.screenshot({ encoding: 'base64' });
    return this.page.evaluate(async (png, asked, scale) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const measure = (r) => {
        const x = Math.max(0, Math.round(r.x * scale)), y = Math.max(0, Math.round(r.y * scale));
        const w = Math.max(1, Math.min(image.width - x, Math.round(r.w * scale)));
        const h = Math.max(1, Math.min(image.height - y, Math.round(r.h * scale)));
        const data = context.getImageData(x, y, w, h).data;
        const mean = [0, 0, 0];
        let count = 0;
        for (let i = 0; i < data.length; i += 4) { for (let c = 0; c < 3; ++c) mean[c] += data[i + c]; ++count; }
        for (let c = 0; c < 3; ++c) mean[c] /= count;
        let spread = 0;
        for (let i = 0; i < data.length; i += 4) {
          for (let c = 0; c < 3; ++c) spread += (data[i + c] - mean[c]) ** 2;
        }
        return { mean, spread: Math.sqrt(spread / (count * 3)) };
      };
      return asked.map(measure);
    }, shot, rects, Phone.deviceScaleFactor);
  }

  async persisted() {
    return this.page.evaluate(() => Module.spellcryptPersistCount || 0);
  }
}

export function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

export function box(at) { return { x: at.x - at.w / 2, y: at.y - at.h / 2, w: at.w, h: at.h }; }

export function distance(a, b) { return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }
