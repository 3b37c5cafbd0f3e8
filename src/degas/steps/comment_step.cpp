#include "degas/steps/comment_step.h"

#include "foundation/format.h"
#include "texts/degas_steps.h"

CStr CScrDSGCommentStep::GetKindName() const { return text::DsgCommentName; }

CStr CScrDSGCommentStep::GetListingText() const { return LoadFormat(text::DsgCommentListing) % text_; }
