#pragma once

// Says that a change or delete found its row no longer there as the list showed
// it: another workstation changed or deleted it. The caller re-reads its list.
void reportRowGone();
