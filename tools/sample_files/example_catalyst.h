#pragma once

class COrdaneSample;

/// Makes a sample that has a hydrogen method into the example catalyst, 1 % platinum on alumina, as if it had been
/// analysed at that temperature. Its points are calculated, and its name, comment and log say so.
void MakeExampleCatalyst(COrdaneSample& sample, int celsius);
