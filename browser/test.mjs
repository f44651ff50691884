// The web game in headless Chromium: the start screen is the game's, Escape and the browser's
// back button are the back key, a tap on the map opens level 1, swaps score until the level is
// won, and a reload keeps the level reached and its stars (preferences and database).
// usage: node test.mjs PAGE_DIR SERVER_BINARY SHOTS_DIR; exit 0 when every check holds.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const [pageDir, serverBinary, shots] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const children = [];
const deadline = (seconds) => Date.now() + seconds * 1000;

function fail(message) {
  console.error(`browser test: ${message}`);
  for (const child of children) child.kill();
  process.exit(1);
}

// Starts a child that prints one JSON line once it listens, and gives that line.
function startChild(command, args) {
  return new Promise((resolve) => {
    const child = spawn(command, args, { stdio: ["ignore", "pipe", "inherit"] });
    children.push(child);
    let text = "";
    child.stdout.on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(JSON.parse(text.split("\n")[0]));
    });
    child.on("exit", () => resolve(null));
  });
}

process.on("unhandledRejection", (error) => fail(error.message));
const scratch = mkdtempSync(join(tmpdir(), "orchard-web-"));
process.on("exit", () => rmSync(scratch, { recursive: true, force: true }));
const server = await startChild(serverBinary, ["--port", "0", "--db", join(scratch, "server.db")]);
if (!server) fail("orchard-server did not start");
const site = await startChild("node", [join(here, "serve.mjs"), pageDir, "--server",
  String(server.port)]);
if (!site) fail("the page's server did not start");

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--enable-unsafe-swiftshader"] });
const page = await browser.newPage({ viewport: { width: 405, height: 720 } });
page.on("pageerror", (error) => fail(`the page failed: ${error.message}`));

// Before the game runs (a page just loaded) there is no scene.
const state = () => page.evaluate(() => window.Module && Module.calledRun
  ? JSON.parse(UTF8ToString(Module._orchardPageState())) : { scene: "" });
const widget = (name) => page.evaluate((n) =>
  JSON.parse(UTF8ToString(Module.ccall("orchardWidget", "number", ["string"], [n]))), name);

// Waits until `probe` gives something, at most `seconds`; the page keeps its own time.
async function until(what, seconds, probe) {
  const end = deadline(seconds);
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) fail(`${what} not seen after ${seconds} s`);
    await page.waitForTimeout(50);
  }
}

const gone = (name) => until(`${name} gone`, 10, async () => !(await widget(name)));

// A design point (origin bottom left, 640 x 1136) on the page.
async function onPage([x, y]) {
  const box = await page.locator("#canvas").boundingBox();
  return [box.x + (x / 640) * box.width, box.y + (1 - y / 1136) * box.height];
}

// Clicks the first of the named widgets that shows (a dialog may show either of two).
async function tap(...names) {
  const at = await until(`the widget ${names.join(" or ")}`, 20, async () => {
    for (const name of names) {
      const found = await widget(name);
      if (found) return found;
    }
    return null;
  });
  const [x, y] = await onPage(at);
  await page.mouse.click(x, y);
}

async function swipe(swap) {
  const [x1, y1] = await onPage(swap.slice(0, 2));
  const [x2, y2] = await onPage(swap.slice(2));
  await page.mouse.move(x1, y1);
  await page.mouse.down();
  await page.mouse.move(x2, y2, { steps: 6 });
  await page.mouse.up();
}

// The start screen against its background picture, both shrunk to a grid of mean colours:
// the game's screen stays near it, a blank one does not.
async function judgeStartScreen(png) {
  const background = readFileSync(join(pageDir, "host/assets/img/login/login_bg.png"));
  return page.evaluate(async ([shot, picture]) => {
    const grid = async (base64) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const c = document.createElement("canvas");
      c.width = 16;
      c.height = 28;
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0, 16, 28);
      return Array.from(g.getImageData(0, 0, 16, 28).data);
    };
    const a = await grid(shot), b = await grid(picture);
    let near = 0, black = 0, spread = 0;
    const mean = a.reduce((s, v) => s + v, 0) / a.length;
    for (let i = 0; i < a.length; i += 4) {
      for (let k = 0; k < 3; k++) {
        near += Math.abs(a[i + k] - b[i + k]);
        black += b[i + k];
        spread += Math.abs(a[i + k] - mean);
      }
    }
    return { near, black, spread: spread / (a.length * 0.75) };
  }, [png.toString("base64"), background.toString("base64")]);
}

// A fixed seed: the boards replay, so level 1 is played the same way each run.
await page.goto(site.address + "?seed=1");
const firstFrameMs = await until("the first frame", 30,
  () => page.evaluate(() => window.Module && Module.firstFrameMs));
console.log(JSON.stringify({ firstFrameMs: Math.round(firstFrameMs) }));

await until("the start screen", 20, async () => (await state()).scene === "StartScene");
// The screen fades in and a login notice dims it for a moment: the closest of its frames
// counts, taken while it shows.
let judged = null, start = null;
while ((await state()).scene === "StartScene") {
  const shot = await page.screenshot();
  const seen = await judgeStartScreen(shot);
  if (!judged || seen.near < judged.near) [judged, start] = [seen, shot];
  await page.waitForTimeout(150);
}
writeFileSync(join(shots, "web_start.png"), start);
console.log(JSON.stringify({ startScreen: judged }));
if (judged.spread < 10) fail("the start screen is blank");
if (judged.near > judged.black / 3) fail("the start screen is not the game's");

await until("the map", 30, async () => (await state()).scene === "LevelScene1");
await page.waitForTimeout(1000);
// Escape, then the browser's back button, each the back key: the map asks whether to leave.
await page.keyboard.press("Escape");
await tap("exit_game_ui/Button_continue");
await gone("exit_game_ui/Button_continue");
await page.evaluate(() => history.back());
await tap("exit_game_ui/Button_continue");
await gone("exit_game_ui/Button_continue");
await tap("level_uin_1/Button_2");
// The entry dialog's start: the second while power is unlimited.
await tap("enter_ui/Button_start", "enter_ui/Button_start2");
await until("level 1's board", 20, async () => (await state()).score >= 0);

// The tutorial's swap and notices, then the greedy bot's swaps, until the win dialog opens.
let scored = false;
const end = deadline(240);
while (!(await widget("game_win_ui_0/Button_home"))) {
  if (Date.now() > end) fail("level 1 not won after 240 s");
  const now = await state();
  if (!scored && now.score > 0) {
    scored = true;
    await page.screenshot({ path: join(shots, "web_level1.png") });
    console.log(JSON.stringify({ scored: now.score }));
  }
  if (now.guide) {
    await tap(now.guide);
  } else if (now.swap) {
    await swipe(now.swap);
  }
  await page.waitForTimeout(300);
}
if (!scored) fail("no swap scored");
await tap("game_win_ui_0/Button_home");
await until("the map after the win", 20, async () => (await state()).scene === "LevelScene1");
await until("level 2 reached", 10, async () => (await state()).reached === 2);
// Saved: the database has committed its work and the copy to IndexedDB has ended.
await until("the data folder saved", 20, async () => (await state()).queued === 0 &&
  await page.evaluate(() => !Module.storageSyncing));

// What IndexedDB holds of a file of the data folder (IDBFS's store of the mount "/data").
const keptBytes = (path) => page.evaluate((file) => new Promise((resolve) => {
  const open = indexedDB.open("/data");
  open.onerror = () => resolve(0);
  open.onsuccess = () => {
    const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
    get.onerror = () => resolve(0);
    get.onsuccess = () => resolve(get.result?.contents?.length ?? 0);
  };
}), path);
const kept = { db: await keptBytes("/data/game.db"),
  prefs: await keptBytes("/data/UserDefault.txt") };
console.log(JSON.stringify({ kept }));
if (!kept.db || !kept.prefs) fail("the database or the preferences are not in IndexedDB");
await page.reload();
await until("the map after the reload", 30, async () => (await state()).scene === "LevelScene1");
const before = await state();
const reached = before.reached;
await page.waitForTimeout(2000);
// The director's steps a second of the page's time: 60 when the page keeps up.
const stepsPerSecond = ((await state()).frames - before.frames) / 2;
await page.screenshot({ path: join(shots, "web_reload.png") });
if (reached !== 2) fail(`after the reload the level reached is ${reached}, not 2`);
// The map's star count comes from the level records of "game.db": the database came back too.
const ui = (await page.evaluate(() => UTF8ToString(Module._orchardUi()))).split("\n");
const starLine = ui.find((line) => line.includes('"name":"AtlasLabel_star_num"'));
const stars = starLine ? JSON.parse(starLine).text : "";
if (!/^[1-3]\//.test(stars)) fail(`after the reload the map counts the stars as "${stars}"`);
console.log(JSON.stringify({ reachedAfterReload: reached, stars, stepsPerSecond }));
await browser.close();
for (const child of children) child.kill();
