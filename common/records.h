// All twelve record catalogues.
#pragma once
#include "common/records/access_table.h"
#include "common/records/data_work.h"
#include "common/records/domain_work.h"
#include "common/records/frame_table.h"
#include "common/records/gen_control.h"
#include "common/records/gen_counters.h"
#include "common/records/gen_work.h"
#include "common/records/io_request.h"
#include "common/records/name_table.h"
#include "common/records/operand.h"
#include "common/records/speed_table.h"
#include "common/records/statement.h"
