// The live region: what a screen reader says of the dialogue. At each wait
// the device hands the page what a sighted user just saw change (the lines
// the program completed, then the prompt or the echo of a key; an answer in
// words), and the page adds its own words ("Dove sono?"). Each announcement
// is added at the end, one paragraph a line; the oldest go, unannounced.
export const AnnouncementsKept = 20;

export function createVoice({ document, region }) {
  return {
    // Lines of text separated by "\n".
    say(text) {
      const announcement = document.createElement("div");
      for (const line of text.split("\n")) {
        const paragraph = document.createElement("p");
        paragraph.textContent = line;
        announcement.appendChild(paragraph);
      }
      region.appendChild(announcement);
      while (region.children.length > AnnouncementsKept) region.removeChild(region.children[0]);
    },
  };
}
