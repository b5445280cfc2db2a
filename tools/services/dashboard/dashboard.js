// The emulator's dashboard: live lists of what the game sent, the remote documents and the
// backend's switches. Plain script, no framework: the emulator serves these files as they are.
"use strict";

const LISTS = [
  ["all", "All"],
  ["analytics", "Analytics"],
  ["logins", "Logins"],
  ["batches", "Event batches"],
  ["actions", "Ad actions"],
  ["campaigns", "Campaigns"],
  ["creatives", "Creatives"],
  ["updates", "Update queries"],
];
const KEPT_PER_LIST = 1000;  // as the emulator keeps them
const SHOWN_AT_MOST = 300;   // rows drawn at once; the filter finds the rest

const state = {
  token: "",
  list: "all",
  filter: "",
  lists: new Map(),    // list -> its entries, oldest first
  seen: new Set(),     // seq of every entry held
  documents: [],
  drafts: new Map(),   // key -> text being edited, kept across reloads of the list
};

// The token comes with the link; it is kept for this tab only and taken out of the address bar.
function takeToken() {
  const params = new URLSearchParams(location.search);
  const fromLink = params.get("token");
  if (fromLink) {
    sessionStorage.setItem("calmora-token", fromLink);
    history.replaceState(null, "", location.pathname);
  }
  state.token = sessionStorage.getItem("calmora-token") || "";
  document.getElementById("no-token").hidden = state.token !== "";
}

function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === "class") node.className = v;
    else if (k === "dataset") Object.assign(node.dataset, v);
    else if (k.startsWith("on")) node.addEventListener(k.slice(2), v);
    else node[k] = v;
  }
  for (const c of children) node.append(c);
  return node;
}

let noticeTimer = 0;
function notice(text, bad = false) {
  const n = document.getElementById("notice");
  n.textContent = text;
  n.dataset.bad = bad ? "1" : "";
  n.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { n.hidden = true; }, bad ? 8000 : 3000);
}

async function getJson(path) {
  const r = await fetch(path, { cache: "no-store" });
  if (!r.ok) throw new Error(path + " answered " + r.status);
  return r.json();
}

// Every change goes through here: the token in its header, the answer's error shown as it is.
async function change(method, path, body) {
  let r;
  try {
    r = await fetch(path, { method, body, headers: { "X-Calmora-Token": state.token } });
  } catch (e) {
    notice("The emulator cannot be reached: " + e.message, true);
    return false;
  }
  if (r.ok) return true;
  let why = "";
  try { why = (await r.json()).error || ""; } catch (e) { /* no JSON body */ }
  notice("Refused (" + r.status + ")" + (why ? ": " + why : ""), true);
  return false;
}

// ---- Lists ----------------------------------------------------------------------------------

function addEntry(e) {
  if (state.seen.has(e.seq)) return;  // the stream and a fetched snapshot may overlap
  state.seen.add(e.seq);
  let list = state.lists.get(e.list);
  if (!list) state.lists.set(e.list, (list = []));
  list.push(e);
  if (list.length > 1 && list[list.length - 2].seq > e.seq) list.sort((a, b) => a.seq - b.seq);
  // Bounded as on the emulator: the oldest of the entry's list go.
  while (list.length > KEPT_PER_LIST) state.seen.delete(list.shift().seq);
}

function allEntries() {
  return [...state.lists.values()].flat();
}

function timeText(ms) {
  const d = new Date(ms);
  return d.toLocaleTimeString([], { hour12: false }) + "." + String(d.getMilliseconds()).padStart(3, "0");
}

function statusClass(status) {
  if (status >= 200 && status < 300) return "ok";
  return status >= 500 ? "bad" : "warn";
}

function entryRow(e) {
  const detail = JSON.stringify(e.detail, null, 2);
  const summary = el("summary", {},
    el("time", { textContent: timeText(e.time), dateTime: new Date(e.time).toISOString() }),
    el("span", { class: "kind", textContent: e.list }),
    el("span", { class: "name", textContent: e.name || "(no name)" }),
    el("span", { class: "badge " + statusClass(e.status), textContent: String(e.status) }));
  return el("li", { dataset: { list: e.list, name: e.name, seq: String(e.seq) } },
    el("details", {}, summary, el("pre", { textContent: detail })));
}

function renderTabs() {
  const tabs = document.getElementById("tabs");
  tabs.replaceChildren(...LISTS.map(([id, label]) => {
    const n = id === "all" ? state.seen.size : (state.lists.get(id) || []).length;
    return el("button", {
      type: "button", class: "tab", dataset: { list: id }, ariaPressed: String(state.list === id),
      onclick: () => { state.list = id; renderLists(); },
    }, label + " ", el("span", { class: "count", textContent: String(n) }));
  }));
}

function renderLists() {
  renderTabs();
  const needle = state.filter.trim().toLowerCase();
  const pool = state.list === "all" ? allEntries() : state.lists.get(state.list) || [];
  const matching = pool
    .filter((e) => (state.list === "all" || e.list === state.list) &&
      (!needle || (e.name || "").toLowerCase().includes(needle)))
    .sort((a, b) => b.seq - a.seq);  // newest first
  const shown = matching.slice(0, SHOWN_AT_MOST);
  // Rows whose details are open stay open across redraws.
  const open = new Set([...document.querySelectorAll("#entries details[open]")]
    .map((d) => d.parentElement.dataset.seq));
  const rows = shown.map((e) => {
    const row = entryRow(e);
    if (open.has(String(e.seq))) row.firstChild.open = true;
    return row;
  });
  document.getElementById("entries").replaceChildren(...rows);
  document.getElementById("shown").textContent = matching.length === 0
    ? (state.seen.size === 0 ? "Nothing yet: play the game and its requests show here." : "Nothing matches.")
    : matching.length > shown.length ? "The newest " + shown.length + " of " + matching.length + "."
    : matching.length + (matching.length === 1 ? " entry." : " entries.");
}

let redraw = 0;
function scheduleRender() {
  // A burst of entries is drawn once.
  if (!redraw) redraw = requestAnimationFrame(() => { redraw = 0; renderLists(); });
}

async function loadActivity() {
  const snap = await getJson("/dashboard/api/activity");
  for (const list of Object.values(snap.lists)) for (const e of list) addEntry(e);
  scheduleRender();
}

// ---- Switches -------------------------------------------------------------------------------

async function loadSwitches() {
  const s = await getJson("/dashboard/api/switches");
  const modes = document.getElementById("login-modes");
  modes.replaceChildren(...s.loginModes.map((m) => el("button", {
    type: "button", textContent: m, dataset: { mode: m }, ariaPressed: String(s.login === m),
    onclick: async () => {
      if (await change("PUT", "/dashboard/api/switches/login", m)) notice("Login answer: " + m);
      loadSwitches();
    },
  })));
  document.getElementById("update-now").textContent = s.update
    ? "Offered now: " + s.update.version + (s.update.forced ? ", forced" : "")
    : "No update offered.";
}

async function setUpdate(offer) {
  if (await change("PUT", "/dashboard/api/switches/update", JSON.stringify(offer)))
    notice(offer.version ? "Update " + offer.version + " offered" : "No update offered");
  loadSwitches();
}

// ---- Documents ------------------------------------------------------------------------------

// The parser's own message, or "" for valid JSON.
function jsonProblem(text) {
  try {
    JSON.parse(text);
    return "";
  } catch (e) {
    return e.message;
  }
}

function documentCard(doc) {
  const draft = state.drafts.get(doc.key);
  const editor = el("textarea", { spellcheck: false, value: draft ?? doc.text, ariaLabel: doc.key + " text" });
  const problem = el("p", { class: "problem", role: "alert" });
  const save = el("button", { type: "button", class: "primary save", textContent: "Save" });
  const format = el("button", { type: "button", class: "format", textContent: "Format" });
  const reset = el("button", { type: "button", class: "reset", textContent: doc.builtIn ? "Reset to default" : "Remove",
    disabled: !doc.overridden });
  const check = () => {
    const why = jsonProblem(editor.value);
    problem.textContent = why ? "Not valid JSON: " + why : "";
    save.disabled = why !== "" || editor.value === doc.text;
    format.disabled = why !== "";
  };
  editor.addEventListener("input", () => { state.drafts.set(doc.key, editor.value); check(); });
  format.addEventListener("click", () => {
    editor.value = JSON.stringify(JSON.parse(editor.value), null, 2);
    state.drafts.set(doc.key, editor.value);
    check();
  });
  save.addEventListener("click", async () => {
    if (jsonProblem(editor.value)) return check();  // never sent unchecked
    if (await change("PUT", "/dashboard/api/documents/" + encodeURIComponent(doc.key), editor.value)) {
      state.drafts.delete(doc.key);
      notice(doc.key + " saved: the game gets it at its next fetch");
    }
    loadDocuments();
  });
  reset.addEventListener("click", async () => {
    if (await change("DELETE", "/dashboard/api/documents/" + encodeURIComponent(doc.key))) {
      state.drafts.delete(doc.key);
      notice(doc.key + (doc.builtIn ? " is back to its default" : " removed"));
    }
    loadDocuments();
  });
  check();
  const tags = [];
  if (doc.overridden) tags.push(el("span", { class: "badge warn", textContent: doc.builtIn ? "edited" : "added" }));
  if (draft !== undefined && draft !== doc.text) tags.push(el("span", { class: "badge", textContent: "unsaved" }));
  const card = el("details", { class: "doc", dataset: { key: doc.key } },
    el("summary", {}, el("span", { class: "name", textContent: doc.key }), ...tags),
    editor, problem, el("div", { class: "row" }, save, format, reset));
  return card;
}

async function loadDocuments() {
  const { documents } = await getJson("/dashboard/api/documents");
  state.documents = documents;
  const box = document.getElementById("documents");
  const cards = [...box.children];
  // The card being typed in stays as it is (a redraw would take its caret); the others are
  // drawn afresh, open as they were.
  const active = document.activeElement;
  const typing = active && active.tagName === "TEXTAREA" ? active.closest("details.doc") : null;
  const sameKeys = cards.length === documents.length && cards.every((c, i) => c.dataset.key === documents[i].key);
  if (typing && sameKeys) {
    cards.forEach((c, i) => {
      if (c === typing) return;
      const card = documentCard(documents[i]);
      card.open = c.open;
      c.replaceWith(card);
    });
    return;
  }
  const open = new Set(cards.filter((c) => c.open).map((c) => c.dataset.key));
  box.replaceChildren(...documents.map((doc) => {
    const card = documentCard(doc);
    card.open = open.has(doc.key);
    return card;
  }));
}

// ---- Live stream ----------------------------------------------------------------------------

function setStatus(s, text) {
  const node = document.getElementById("status");
  node.dataset.state = s;
  node.textContent = text;
}

function connect() {
  const source = new EventSource("/dashboard/api/stream");
  source.addEventListener("open", () => {
    setStatus("live", "live");
    // Whatever came while the stream was away, and the state it may have missed.
    Promise.all([loadActivity(), loadSwitches(), loadDocuments()]).catch((e) => notice(e.message, true));
  });
  source.addEventListener("entry", (m) => {
    addEntry(JSON.parse(m.data));
    scheduleRender();
  });
  source.addEventListener("changed", (m) => {
    if (m.data === "documents") loadDocuments().catch(() => {});
    if (m.data === "switches") loadSwitches().catch(() => {});
  });
  // The browser retries by itself (the emulator may be offline for a while).
  source.addEventListener("error", () => setStatus("away", "not reachable, retrying"));
}

function start() {
  takeToken();
  document.getElementById("origin").textContent = location.host;
  document.getElementById("filter").addEventListener("input", (e) => {
    state.filter = e.target.value;
    renderLists();
  });
  document.getElementById("update-offer").addEventListener("click", () => {
    const version = document.getElementById("update-version").value.trim();
    if (!version) return notice("Give the version to offer", true);
    setUpdate({ version, forced: document.getElementById("update-forced").checked });
  });
  document.getElementById("update-withdraw").addEventListener("click", () => setUpdate({ version: "" }));
  renderLists();
  connect();
}

start();
