#pragma once
// The device layer game code talks to. The program installs its platform at start; until then
// (and in plain unit tests) a fake that only records calls answers.
namespace eng {

class IPlatform;

IPlatform& currentPlatform();
// Not owned; pass nullptr to fall back to the recording fake.
void installPlatform(IPlatform* platform);

}  // namespace eng
