// A few elements and events without a browser, for the modules' tests: just
// what the modules use of the DOM.
export class FakeElement {
  constructor(tag) {
    this.tagName = tag.toUpperCase();
    this.children = [];
    this.parent = null;
    this.listeners = new Map();
    this.style = { properties: new Map(), setProperty(name, value) { this.properties.set(name, value); } };
    this.classList = new Set();
    this.classList.remove = (name) => this.classList.delete(name);
    this.classList.toggle = (name, on = !this.classList.has(name)) =>
      (on ? this.classList.add(name) : this.classList.delete(name), on);
    this.attributes = new Map();
    this.text = "";
    this.hidden = false;
    this.focused = 0;
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  appendChild(child) {
    child.parent = this;
    this.children.push(child);
    return child;
  }
  removeChild(child) {
    this.children.splice(this.children.indexOf(child), 1);
    child.parent = null;
    return child;
  }
  contains(node) {
    for (let at = node; at; at = at.parent) if (at === this) return true;
    return false;
  }
  get textContent() {
    return this.text + this.children.map((child) => child.textContent).join("");
  }
  set textContent(text) {
    this.children = [];
    this.text = text;
  }
  // The text of some HTML, as the rows' spans hold it.
  set innerHTML(html) {
    this.textContent = html.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
      .replace(/&amp;/g, "&");
  }
  addEventListener(type, listener) {
    if (!this.listeners.has(type)) this.listeners.set(type, []);
    this.listeners.get(type).push(listener);
  }
  // Sends an event (a plain object with what the listener reads); returns it.
  dispatch(type, fields = {}) {
    const event = { type, target: this, defaultPrevented: false, ...fields };
    event.preventDefault = () => {
      event.defaultPrevented = true;
    };
    for (let at = this; at; at = at.parent) for (const listener of at.listeners.get(type) || []) listener(event);
    return event;
  }
  focus() {
    this.focused++;
  }
  select() {}
  click() {
    this.dispatch("click");
  }
}

export function createFakeDocument() {
  const document = new FakeElement("#document");
  document.body = document.appendChild(new FakeElement("body"));
  document.createElement = (tag) => new FakeElement(tag);
  return document;
}
