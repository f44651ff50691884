// Serves the web game: the page's files from one folder, and every other path passed on to the
// local game server, so that the page talks to it from its own origin.
// usage: node serve.mjs DIR [--port P] [--server PORT]; prints {"address":"http://127.0.0.1:P/"}.
import { createServer, request } from "node:http";
import { readFile } from "node:fs/promises";
import { join, extname } from "node:path";

const files = { "/": "index.html", "/index.html": "index.html", "/orchardpop.js": "orchardpop.js",
  "/orchardpop.wasm": "orchardpop.wasm", "/orchardpop.data": "orchardpop.data" };
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream" };
// The page cannot set the session cookie itself (engine/network/HttpClientFetch.cpp).
const sessionHeader = "x-orchard-cookie";

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}

const dir = process.argv[2];
const port = Number(option("--port", "0"));
const serverPort = option("--server", "");
if (!dir || Number.isNaN(port)) {
  process.stderr.write("usage: node serve.mjs DIR [--port P] [--server PORT]\n");
  process.exit(2);
}

async function serveFile(name, res) {
  try {
    const body = await readFile(join(dir, name));
    res.writeHead(200, { "Content-Type": types[extname(name)], "Cache-Control": "no-cache" });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
}

function passOn(req, res) {
  if (!serverPort) return res.writeHead(502).end();
  const headers = { ...req.headers, host: `127.0.0.1:${serverPort}` };
  if (headers[sessionHeader]) {
    headers.cookie = headers[sessionHeader];
    delete headers[sessionHeader];
  }
  const out = request({ host: "127.0.0.1", port: serverPort, path: req.url, method: req.method,
    headers }, (answer) => {
    res.writeHead(answer.statusCode, answer.headers);
    answer.pipe(res);
  });
  out.on("error", () => res.writeHead(502).end());
  req.pipe(out);
}

const server = createServer((req, res) => {
  const path = req.url.split("?")[0];
  if (req.method === "GET" && files[path]) return serveFile(files[path], res);
  passOn(req, res);
});
server.listen(port, "127.0.0.1", () => {
  console.log(JSON.stringify({ address: `http://127.0.0.1:${server.address().port}/` }));
});
